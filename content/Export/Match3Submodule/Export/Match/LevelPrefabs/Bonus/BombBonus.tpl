{
  "name": "BombBonus",
  "root": {
    "components": [
      {"type": "BombsBonus", "fields": {"bombTypes": ["HorVGrayBomb"]}},
      {"type": "LevelBonus"}
    ]
  }
}
