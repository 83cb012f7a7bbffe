{
  "name": "Effect_OneShot",
  "root": {
    "children": [
      {"name": "lizi", "components": [{"type": "ParticleSystem", "fields": {"sortingLayer": "FightEffect", "sortingOrder": 0}}]}
    ]
  }
}
