{"name": "BigIngredientsGoal", "root": {"components": [
  {"type": "BigIngredientsGoal", "fields": {"counter": "TargetCounterIngredient", "collectionEffect": "CommonCollectionEffect"}}
]}}
