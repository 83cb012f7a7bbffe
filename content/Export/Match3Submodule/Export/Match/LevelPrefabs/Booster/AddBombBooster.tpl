{
  "name": "AddBombBooster",
  "root": {
    "components": [
      {"type": "AddBombBooster", "fields": {"matchElementId": 12}}
    ]
  }
}
