{
  "name": "Effect_OneShot",
  "root": {
    "children": [
      {"name": "lizi", "components": [{"type": "ParticleSystem", "fields": {"sortingOrder": 0}}]}
    ]
  }
}
