{
  "name": "FullScreenExplosionMix",
  "root": {
    "components": [
      {
        "type": "FullScreenExplosionMix"
      }
    ]
  }
}
