{
  "name": "AddFiveMovesBooster",
  "root": {
    "components": [
      {"type": "AddMoveBooster", "fields": {"movesCount": 5, "totalTime": 0.2, "bombIds": []}}
    ]
  }
}
