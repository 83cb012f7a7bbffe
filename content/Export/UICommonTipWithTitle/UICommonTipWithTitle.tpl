{
  "name": "UICommonTipWithTitle",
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
        "type": "CommonTipWithTitle",
        "fields": {
          "CanCloseByBgMask": false,
          "Layer": 1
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
              ]
            }
          }
        ],
        "children": [
          {
            "name": "bg",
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
                    360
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
                  "hitTarget": true,
                  "sprite": "Texture/UI/panel_small"
                }
              }
            ]
          },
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
                    520,
                    60
                  ],
                  "anchoredPos": [
                    0,
                    130
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "Tips",
                  "fontSize": 40,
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
                    500,
                    160
                  ],
                  "anchoredPos": [
                    0,
                    20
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
            "name": "Button",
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
                    -120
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
                  "hitTarget": true,
                  "sprite": "Texture/UI/button_green"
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
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "ok",
                      "fontSize": 32,
                      "alignment": 4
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
