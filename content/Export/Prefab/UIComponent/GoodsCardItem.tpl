{
  "name": "GoodsCardItem",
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
            150,
            170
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
          "sprite": "Texture/UI/goods_card"
        }
      },
      {
        "type": "GoodsCardItem"
      }
    ],
    "children": [
      {
        "name": "BoosterIcon",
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
                96,
                96
              ],
              "anchoredPos": [
                0,
                18
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Match3Submodule/Export/Texture/public/goods_coin"
            }
          }
        ],
        "children": [
          {
            "name": "Count",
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
                    140,
                    50
                  ],
                  "anchoredPos": [
                    0,
                    -78
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 34,
                  "alignment": 4,
                  "color": [
                    1,
                    1,
                    1,
                    1
                  ]
                }
              }
            ]
          }
        ]
      }
    ]
  }
}
