{
  "name": "GameFailPanel",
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
          ]
        }
      },
      {
        "type": "GameFailPanel"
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
              "hitTarget": true,
              "sprite": "Texture/UI/panel"
            }
          }
        ],
        "children": [
          {
            "name": "Title",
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
                  "fontSize": 50,
                  "alignment": 4,
                  "color": [
                    1,
                    0.93,
                    0.6,
                    1
                  ]
                }
              },
              {
                "type": "UITextLanguage",
                "fields": {
                  "langKey": "out_of_moves"
                }
              }
            ]
          },
          {
            "name": "Body",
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
                    180
                  ],
                  "anchoredPos": [
                    0,
                    30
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
              },
              {
                "type": "UITextLanguage",
                "fields": {
                  "langKey": "goods_des_moves5"
                }
              }
            ]
          },
          {
            "name": "BtnMoves",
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
                    -140,
                    -175
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "hitTarget": true,
                  "sprite": "Texture/UI/button_green"
                }
              },
              {
                "type": "Button"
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
                  },
                  {
                    "type": "UITextLanguage",
                    "fields": {
                      "langKey": "goods_name_moves5"
                    }
                  }
                ]
              }
            ]
          },
          {
            "name": "BtnGiveUp",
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
                    140,
                    -175
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "hitTarget": true,
                  "sprite": "Texture/UI/button_orange"
                }
              },
              {
                "type": "Button"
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
                  },
                  {
                    "type": "UITextLanguage",
                    "fields": {
                      "langKey": "quit"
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
