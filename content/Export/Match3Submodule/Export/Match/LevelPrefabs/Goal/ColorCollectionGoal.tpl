{"name": "ColorCollectionGoal", "root": {"components": [
  {"type": "ColorCollectionGoal", "fields": {"counter": "TargetCounterColor", "collectionEffect": ""}}
]}}
