{
  "name": "UIGetMoreGoodsPanel",
  "root": {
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
        "type": "UIGetMoreGoodsPanel",
        "fields": {
          "m_AnimationType": 1,
          "m_TopBarType": 1
        }
      }
    ],
    "children": [
      {
        "name": "root",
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
          }
        ],
        "children": [
          {
            "name": "Frame",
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
                    600,
                    800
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
                  "sprite": "Texture/UI/panel_tall",
                  "hitTarget": false
                }
              }
            ]
          },
          {
            "name": "title",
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
                    600,
                    120
                  ],
                  "anchoredPos": [
                    0,
                    340
                  ]
                }
              }
            ],
            "children": [
              {
                "name": "titleText",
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
                      "fontSize": 46,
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
            "name": "CloseButton",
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
                    80,
                    80
                  ],
                  "anchoredPos": [
                    270,
                    370
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Texture/UI/button_close",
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
            "name": "GoodsIcon",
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
                    120,
                    120
                  ],
                  "anchoredPos": [
                    -200,
                    200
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
            "name": "GoodsName",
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
                    360,
                    60
                  ],
                  "anchoredPos": [
                    80,
                    230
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
            "name": "Description",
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
                    360,
                    80
                  ],
                  "anchoredPos": [
                    80,
                    165
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 26,
                  "alignment": 3,
                  "color": [
                    1,
                    1,
                    1,
                    1
                  ],
                  "hitTarget": false,
                  "wrap": true
                }
              }
            ]
          },
          {
            "name": "Container",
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
                    420
                  ],
                  "anchoredPos": [
                    0,
                    -100
                  ]
                }
              },
              {
                "type": "VerticalLayout",
                "fields": {
                  "spacing": 12,
                  "childAlignment": 1
                }
              }
            ]
          }
        ]
      }
    ]
  }
}
