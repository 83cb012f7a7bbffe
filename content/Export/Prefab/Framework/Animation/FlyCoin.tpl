{
  "name": "FlyCoin",
  "root": {
    "components": [
      {
        "type": "Rect",
        "fields": {
          "minAnchor": [
            0.5,
            0.5
          ],
          "maxAnchor": [
            0.5,
            0.5
          ],
          "sizeDelta": [
            64,
            64
          ],
          "anchoredPos": [
            0,
            0
          ]
        }
      },
      {
        "type": "Image",
        "fields": {
          "color": [
            1,
            1,
            1,
            1
          ],
          "hitTarget": false,
          "sprite": "Match3Submodule/Export/Texture/public/goods_show_ui_public_coins_big"
        }
      }
    ]
  }
}
