{
  "name": "UITutorialSimplePanel",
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
        "type": "UITutorialSimplePanel",
        "fields": {
          "HasBgMask": false,
          "CanCloseByBgMask": false
        }
      },
      {
        "type": "HoleCanvasGroup"
      },
      {
        "type": "Image",
        "fields": {
          "hitTarget": true,
          "sprite": "Texture/UI/dimmer",
          "color": [
            1,
            1,
            1,
            1
          ]
        }
      }
    ],
    "children": [
      {
        "name": "rect",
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
                200,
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
              "hitTarget": false,
              "sprite": "Texture/UI/tutorial_rect"
            }
          }
        ]
      },
      {
        "name": "circle",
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
                200,
                200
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
              "hitTarget": false,
              "sprite": "Texture/UI/tutorial_circle"
            }
          }
        ]
      },
      {
        "name": "arrow1",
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
                96,
                72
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
              "hitTarget": false,
              "sprite": "Texture/UI/tutorial_arrow"
            }
          }
        ]
      },
      {
        "name": "dialogWithBtn",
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
                640,
                260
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
              "hitTarget": false,
              "sprite": "Texture/UI/tutorial_dialog_button"
            }
          }
        ],
        "children": [
          {
            "name": "text",
            "components": [
              {
                "type": "Rect",
                "fields": {
                  "minAnchor": [
                    0,
                    0.4
                  ],
                  "maxAnchor": [
                    1,
                    1
                  ],
                  "sizeDelta": [
                    -70,
                    -40
                  ],
                  "anchoredPos": [
                    0,
                    -4
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 32,
                  "alignment": 4,
                  "wrap": true,
                  "color": [
                    1,
                    1,
                    1,
                    1
                  ]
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
                    260,
                    96
                  ],
                  "anchoredPos": [
                    0,
                    -68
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
                    "type": "Label",
                    "fields": {
                      "text": "",
                      "fontSize": 38,
                      "alignment": 4,
                      "wrap": true,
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