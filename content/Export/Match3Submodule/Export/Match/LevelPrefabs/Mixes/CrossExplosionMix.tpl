{
  "name": "CrossExplosionMix",
  "root": {
    "components": [
      {
        "type": "CrossExplosionMix",
        "fields": {
          "offset": 0,
          "top": true,
          "right": true,
          "bottom": true,
          "left": true
        }
      }
    ]
  }
}
