{
  "name": "BigExplosionMix",
  "root": {
    "components": [
      {
        "type": "BigExplosionMix"
      }
    ]
  }
}
