{
  "name": "UIGoodsInfo",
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
        "type": "UIGoodsInfo",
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
                    620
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
                  "hitTarget": false
                }
              }
            ]
          },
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
                    110
                  ],
                  "anchoredPos": [
                    0,
                    255
                  ]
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
                    290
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
                    380
                  ],
                  "anchoredPos": [
                    0,
                    20
                  ]
                }
              }
            ],
            "children": [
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
                        140,
                        140
                      ],
                      "anchoredPos": [
                        0,
                        110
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
                "name": "YouOwn",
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
                        50
                      ],
                      "anchoredPos": [
                        -20,
                        10
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "",
                      "fontSize": 34,
                      "alignment": 5,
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
                        140,
                        50
                      ],
                      "anchoredPos": [
                        195,
                        10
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
                        520,
                        140
                      ],
                      "anchoredPos": [
                        0,
                        -100
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "",
                      "fontSize": 30,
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
            "name": "GetMoreButton",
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
                    300,
                    96
                  ],
                  "anchoredPos": [
                    0,
                    -225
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
          }
        ]
      }
    ]
  }
}
