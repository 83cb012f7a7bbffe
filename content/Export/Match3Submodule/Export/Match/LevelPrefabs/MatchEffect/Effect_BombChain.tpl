{
  "name": "Effect_BombChain",
  "root": {
    "children": [
      {"name": "lizi", "components": [{"type": "ParticleSystem", "fields": {"sortingOrder": 20}}]},
      {"name": "glow", "components": [{"type": "ParticleSystem", "fields": {"sortingOrder": 20}}]}
    ]
  }
}
