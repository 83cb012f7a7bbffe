{
  "name": "OnlyCoinProduct",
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
            640,
            150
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
          "sprite": "Texture/UI/shop_card",
          "hitTarget": true
        }
      },
      {
        "type": "OnlyCoinProduct",
        "fields": {}
      }
    ],
    "children": [
      {
        "name": "coin",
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
                110,
                110
              ],
              "anchoredPos": [
                -230,
                0
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Match3Submodule/Export/Texture/public/goods_show_ui_public_coins_big",
              "hitTarget": false
            }
          }
        ],
        "children": [
          {
            "name": "coinNumText",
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
                    240,
                    70
                  ],
                  "anchoredPos": [
                    190,
                    0
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 50,
                  "alignment": 3,
                  "color": [
                    1,
                    1,
                    1,
                    1
                  ],
                  "hitTarget": false
                }
              }
            ]
          }
        ]
      },
      {
        "name": "PriceBtn",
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
                200,
                86
              ],
              "anchoredPos": [
                190,
                0
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Texture/UI/button_green",
              "hitTarget": true
            }
          },
          {
            "type": "Button",
            "fields": {}
          }
        ],
        "children": [
          {
            "name": "Text",
            "components": [
              {
                "type": "Rect",
                "fields": {
                  "minAnchor": [
                    0,
                    0
                  ],
                  "maxAnchor": [
                    1,
                    1
                  ],
                  "sizeDelta": [
                    0,
                    0
                  ],
                  "anchoredPos": [
                    0.0,
                    0.0
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 40,
                  "alignment": 4,
                  "color": [
                    1,
                    1,
                    1,
                    1
                  ],
                  "hitTarget": false
                }
              }
            ]
          }
        ]
      }
    ]
  }
}
