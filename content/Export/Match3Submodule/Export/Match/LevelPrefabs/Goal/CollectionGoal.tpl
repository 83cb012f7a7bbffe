{"name": "CollectionGoal", "root": {"components": [
  {"type": "CollectionGoal", "fields": {"counter": "TargetCounter", "collectionEffect": ""}}
]}}
