{
  "name": "TopBarMain",
  "root": {
    "components": [
      {
        "type": "Rect",
        "fields": {
          "minAnchor": [
            0,
            1
          ],
          "maxAnchor": [
            1,
            1
          ],
          "pivot": [
            0.5,
            1
          ],
          "sizeDelta": [
            0,
            120
          ]
        }
      }
    ],
    "children": [
      {
        "name": "Bg",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0,
                1
              ],
              "maxAnchor": [
                0,
                1
              ],
              "sizeDelta": [
                720,
                120
              ],
              "anchoredPos": [
                360,
                -60
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "hitTarget": false,
              "sprite": "Texture/UI/top_bar"
            }
          },
          {
            "type": "TopBarItem",
            "fields": {
              "topBarType": 4
            }
          }
        ],
        "children": []
      },
      {
        "name": "Coin",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0,
                1
              ],
              "maxAnchor": [
                0,
                1
              ],
              "sizeDelta": [
                220,
                80
              ],
              "anchoredPos": [
                140,
                -60
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "hitTarget": true,
              "sprite": "Texture/UI/counter_slot"
            }
          },
          {
            "type": "Button"
          },
          {
            "type": "CoinTopBarItem",
            "fields": {
              "topBarType": 1
            }
          }
        ],
        "children": [
          {
            "name": "icon",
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
                    -60,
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
          },
          {
            "name": "numText",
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
                    30,
                    0
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "0",
                  "fontSize": 28,
                  "alignment": 4
                }
              }
            ]
          }
        ]
      },
      {
        "name": "Energy",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0,
                1
              ],
              "maxAnchor": [
                0,
                1
              ],
              "sizeDelta": [
                240,
                80
              ],
              "anchoredPos": [
                400,
                -60
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "hitTarget": true,
              "sprite": "Texture/UI/counter_slot"
            }
          },
          {
            "type": "Button"
          },
          {
            "type": "EnergyTopBarItem",
            "fields": {
              "topBarType": 2
            }
          }
        ],
        "children": [
          {
            "name": "icon",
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
                    -60,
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
                  "sprite": "Match3Submodule/Export/Texture/public/goods_ui_lobby_icon_life"
                }
              }
            ]
          },
          {
            "name": "EnergyCountText",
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
                    -60,
                    0
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "0",
                  "fontSize": 28,
                  "alignment": 4
                }
              }
            ]
          },
          {
            "name": "TimeText",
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
                    40,
                    0
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 28,
                  "alignment": 4
                }
              }
            ]
          },
          {
            "name": "InfiniteImage",
            "active": false,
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
                    48,
                    48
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
                  "color": [
                    1,
                    1,
                    1,
                    1
                  ],
                  "hitTarget": false,
                  "sprite": "Match3Submodule/Export/Texture/public/goods_energy"
                }
              }
            ]
          }
        ]
      },
      {
        "name": "Setting",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0,
                1
              ],
              "maxAnchor": [
                0,
                1
              ],
              "sizeDelta": [
                80,
                80
              ],
              "anchoredPos": [
                660,
                -60
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "hitTarget": true,
              "sprite": "Texture/UI/button_setting"
            }
          },
          {
            "type": "Button"
          },
          {
            "type": "SettingTopBarItem",
            "fields": {
              "topBarType": 32
            }
          }
        ],
        "children": []
      }
    ]
  }
}
