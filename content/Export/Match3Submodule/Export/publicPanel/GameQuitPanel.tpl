{
  "name": "GameQuitPanel",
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
            0,
            0
          ]
        }
      },
      {
        "type": "GameQuitPanel"
      }
    ],
    "children": [
      {
        "name": "BaseBoard",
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
                520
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
              "sprite": "Texture/UI/panel",
              "hitTarget": true
            }
          }
        ],
        "children": [
          {
            "name": "TitleText",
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
                    460,
                    90
                  ],
                  "anchoredPos": [
                    0,
                    205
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
                    0.93,
                    0.6,
                    1
                  ]
                }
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
                    262,
                    222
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
                "type": "Button"
              }
            ]
          }
        ]
      },
      {
        "name": "BgImage",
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
                500,
                230
              ],
              "anchoredPos": [
                0,
                10
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Texture/UI/inset"
            }
          }
        ],
        "children": [
          {
            "name": "Heart",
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
                    0,
                    40
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Match3Submodule/Export/Texture/public/goods_life"
                }
              }
            ]
          },
          {
            "name": "LifeText",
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
                    60
                  ],
                  "anchoredPos": [
                    62,
                    0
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
                  ]
                }
              },
              {
                "type": "UITextLanguage",
                "fields": {
                  "langKey": "quit_life_cost"
                }
              }
            ]
          },
          {
            "name": "LoseText",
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
                    460,
                    70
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
                  "fontSize": 34,
                  "alignment": 4,
                  "color": [
                    1,
                    1,
                    1,
                    1
                  ],
                  "wrap": true
                }
              }
            ]
          }
        ]
      },
      {
        "name": "QuitButton",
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
                260,
                96
              ],
              "anchoredPos": [
                0,
                -175
              ]
            }
          }
        ],
        "children": [
          {
            "name": "GreenImage",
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
                    0,
                    0
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Texture/UI/button_orange",
                  "hitTarget": true
                }
              },
              {
                "type": "Button"
              }
            ],
            "children": [
              {
                "name": "QuitText",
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
                        80
                      ],
                      "anchoredPos": [
                        0,
                        6
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "",
                      "fontSize": 36,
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
    ]
  }
}
