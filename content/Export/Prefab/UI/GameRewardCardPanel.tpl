{
  "name": "GameRewardCardPanel",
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
        "type": "GameRewardCardPanel"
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
                0,
                0
              ]
            }
          }
        ],
        "children": [
          {
            "name": "ImageBG",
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
                    860
                  ],
                  "anchoredPos": [
                    0,
                    -10
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Texture/UI/panel_reward",
                  "hitTarget": true
                }
              }
            ],
            "children": [
              {
                "name": "RewardText",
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
                        90
                      ],
                      "anchoredPos": [
                        0,
                        365
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "",
                      "fontSize": 48,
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
              }
            ]
          },
          {
            "name": "container",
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
                    580
                  ],
                  "anchoredPos": [
                    0,
                    0
                  ]
                }
              }
            ],
            "children": [
              {
                "name": "Container1",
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
                        150,
                        170
                      ],
                      "anchoredPos": [
                        -170,
                        190
                      ]
                    }
                  }
                ]
              },
              {
                "name": "Container2",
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
                        150,
                        170
                      ],
                      "anchoredPos": [
                        0,
                        190
                      ]
                    }
                  }
                ]
              },
              {
                "name": "Container3",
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
                        150,
                        170
                      ],
                      "anchoredPos": [
                        170,
                        190
                      ]
                    }
                  }
                ]
              },
              {
                "name": "Container4",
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
                        150,
                        170
                      ],
                      "anchoredPos": [
                        -170,
                        0
                      ]
                    }
                  }
                ]
              },
              {
                "name": "Container5",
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
                        150,
                        170
                      ],
                      "anchoredPos": [
                        0,
                        0
                      ]
                    }
                  }
                ]
              },
              {
                "name": "Container6",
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
                        150,
                        170
                      ],
                      "anchoredPos": [
                        170,
                        0
                      ]
                    }
                  }
                ]
              },
              {
                "name": "Container7",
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
                        150,
                        170
                      ],
                      "anchoredPos": [
                        -170,
                        -190
                      ]
                    }
                  }
                ]
              },
              {
                "name": "Container8",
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
                        150,
                        170
                      ],
                      "anchoredPos": [
                        0,
                        -190
                      ]
                    }
                  }
                ]
              },
              {
                "name": "Container9",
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
                        150,
                        170
                      ],
                      "anchoredPos": [
                        170,
                        -190
                      ]
                    }
                  }
                ]
              }
            ]
          },
          {
            "name": "CollectButton",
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
                    320,
                    108
                  ],
                  "anchoredPos": [
                    0,
                    -350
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
                      "sprite": "Texture/UI/button_green_wide",
                      "hitTarget": true
                    }
                  },
                  {
                    "type": "Button"
                  }
                ],
                "children": [
                  {
                    "name": "CollectText",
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
                            280,
                            80
                          ],
                          "anchoredPos": [
                            0,
                            7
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
                      }
                    ]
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
