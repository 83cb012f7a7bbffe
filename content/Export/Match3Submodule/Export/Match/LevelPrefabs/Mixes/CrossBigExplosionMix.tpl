{
  "name": "CrossBigExplosionMix",
  "root": {
    "components": [
      {
        "type": "CrossExplosionMix",
        "fields": {
          "offset": 1,
          "top": true,
          "right": true,
          "bottom": true,
          "left": true
        }
      }
    ]
  }
}
