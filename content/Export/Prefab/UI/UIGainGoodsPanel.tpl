{
  "name": "UIGainGoodsPanel",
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
        "type": "UIGainGoodsPanel",
        "fields": {
          "m_AnimationType": 1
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
            "name": "TitleImage",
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
                    150
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Texture/UI/panel",
                  "hitTarget": false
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
                        560,
                        80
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
                "name": "NameText",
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
                        560,
                        50
                      ],
                      "anchoredPos": [
                        0,
                        120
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
                        0.9,
                        0.5,
                        1
                      ],
                      "hitTarget": false
                    }
                  }
                ]
              },
              {
                "name": "TipText",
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
                        -170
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
                      "hitTarget": false,
                      "wrap": true
                    }
                  }
                ]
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
                    560,
                    160
                  ],
                  "anchoredPos": [
                    0,
                    170
                  ]
                }
              },
              {
                "type": "HorizontalLayout",
                "fields": {
                  "spacing": 12,
                  "childAlignment": 4
                }
              }
            ]
          },
          {
            "name": "ConfirmButton",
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
                    -185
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
                      "fontSize": 42,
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
    ]
  }
}
