{
  "name": "AddRocketBooster",
  "root": {
    "components": [
      {"type": "AddBombBooster", "fields": {"matchElementId": 11}}
    ]
  }
}
