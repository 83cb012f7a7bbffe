{"name": "TriggerChipGoal", "root": {"components": [
  {"type": "CollectionGoal", "fields": {"counter": "TargetCounter", "collectionEffect": "", "target": "TriggerChip"}}
]}}
