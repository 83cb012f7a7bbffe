{
  "name": "UIInventoryItem",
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
            200,
            230
          ],
          "anchoredPos": [
            0,
            0
          ]
        }
      },
      {
        "type": "UIInventoryItem",
        "fields": {}
      }
    ],
    "children": [
      {
        "name": "Image",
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
            "type": "Image",
            "fields": {
              "sprite": "Texture/UI/inventory_tile",
              "hitTarget": true
            }
          },
          {
            "type": "Button",
            "fields": {}
          }
        ]
      },
      {
        "name": "Icon",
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
                0,
                25
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Match3Submodule/Export/Texture/public/goods_coin",
              "hitTarget": false
            }
          }
        ]
      },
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
                180,
                50
              ],
              "anchoredPos": [
                0,
                -70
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
      },
      {
        "name": "Lock",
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
                72,
                72
              ],
              "anchoredPos": [
                55,
                60
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Texture/UI/booster_lock",
              "hitTarget": false
            }
          }
        ]
      },
      {
        "name": "tips",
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
                52,
                52
              ],
              "anchoredPos": [
                -70,
                85
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Texture/UI/booster_count",
              "hitTarget": false
            }
          }
        ],
        "children": [
          {
            "name": "newCount",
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
                  "fontSize": 28,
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
