{"name": "BubbleGoal", "root": {"components": [
  {"type": "CollectionGoal", "fields": {"counter": "TargetCounter", "collectionEffect": ""}}
]}}
