{
  "name": "GameRetryPanel",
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
        "type": "GameRetryPanel",
        "fields": {
          "CanCloseByBgMask": false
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
          },
          {
            "name": "content",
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
                    20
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
                "name": "description",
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
                        200
                      ],
                      "anchoredPos": [
                        0,
                        0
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
            "name": "RetryBtn",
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
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Texture/UI/button_green",
                  "hitTarget": true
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
