{
  "name": "DiscoBombMix",
  "root": {
    "components": [
      {
        "type": "IMixableChipMix"
      }
    ]
  }
}
