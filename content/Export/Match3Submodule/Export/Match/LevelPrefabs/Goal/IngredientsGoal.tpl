{"name": "IngredientsGoal", "root": {"components": [
  {"type": "IngredientsGoal", "fields": {"counter": "TargetCounterIngredient", "collectionEffect": ""}}
]}}
