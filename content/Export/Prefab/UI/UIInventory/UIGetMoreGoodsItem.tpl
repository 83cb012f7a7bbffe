{
  "name": "UIGetMoreGoodsItem",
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
            540,
            120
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
          "sprite": "Texture/UI/get_more_row",
          "hitTarget": true
        }
      },
      {
        "type": "UIGetMoreGoodsItem",
        "fields": {}
      }
    ],
    "children": [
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
                90,
                90
              ],
              "anchoredPos": [
                -200,
                0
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
                170,
                60
              ],
              "anchoredPos": [
                -60,
                0
              ]
            }
          },
          {
            "type": "Label",
            "fields": {
              "text": "",
              "fontSize": 40,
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
      },
      {
        "name": "Buy",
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
                84
              ],
              "anchoredPos": [
                150,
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
            "name": "Coin",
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
                    44,
                    44
                  ],
                  "anchoredPos": [
                    -60,
                    0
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
            "name": "Text",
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
                    130,
                    84
                  ],
                  "anchoredPos": [
                    20,
                    0
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 38,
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
                110,
                44
              ],
              "anchoredPos": [
                -215,
                48
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Texture/UI/discount_tag",
              "hitTarget": false
            }
          }
        ],
        "children": [
          {
            "name": "Discount",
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
                  "fontSize": 26,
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
