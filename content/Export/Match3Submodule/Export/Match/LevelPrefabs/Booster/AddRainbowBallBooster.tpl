{
  "name": "AddRainbowBallBooster",
  "root": {
    "components": [
      {"type": "AddBombBooster", "fields": {"matchElementId": 13}}
    ]
  }
}
