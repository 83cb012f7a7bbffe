{
  "name": "GameWinPanel",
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
        "type": "GameWinPanel"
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
                640,
                700
              ],
              "anchoredPos": [
                0,
                190
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "hitTarget": true,
              "sprite": "Texture/UI/win_frame"
            }
          }
        ],
        "children": [
          {
            "name": "titleTxt",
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
                    290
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
                    284,
                    314
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "hitTarget": true,
                  "sprite": "Texture/UI/button_close"
                }
              },
              {
                "type": "Button"
              }
            ]
          },
          {
            "name": "starBG1",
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
                    130,
                    130
                  ],
                  "anchoredPos": [
                    -165,
                    150
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "hitTarget": false,
                  "sprite": "Texture/UI/star_off"
                }
              }
            ],
            "children": [
              {
                "name": "star",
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
                        130,
                        130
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
                      "sprite": "Texture/UI/star_on"
                    }
                  }
                ]
              }
            ]
          },
          {
            "name": "starBG2",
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
                    160,
                    160
                  ],
                  "anchoredPos": [
                    0,
                    175
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "hitTarget": false,
                  "sprite": "Texture/UI/star_off"
                }
              }
            ],
            "children": [
              {
                "name": "star",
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
                        160,
                        160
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
                      "sprite": "Texture/UI/star_on"
                    }
                  }
                ]
              }
            ]
          },
          {
            "name": "starBG3",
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
                    130,
                    130
                  ],
                  "anchoredPos": [
                    165,
                    150
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "hitTarget": false,
                  "sprite": "Texture/UI/star_off"
                }
              }
            ],
            "children": [
              {
                "name": "star",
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
                        130,
                        130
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
                      "sprite": "Texture/UI/star_on"
                    }
                  }
                ]
              }
            ]
          },
          {
            "name": "ScoreTxt",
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
                    60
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
          },
          {
            "name": "goals",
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
                    580,
                    150
                  ],
                  "anchoredPos": [
                    0,
                    -100
                  ]
                }
              },
              {
                "type": "HorizontalLayout",
                "fields": {
                  "childAlignment": 4,
                  "spacing": 45
                }
              }
            ]
          },
          {
            "name": "ContinueButton",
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
                    100
                  ],
                  "anchoredPos": [
                    0,
                    -260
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
                        280,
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
                      "fontSize": 38,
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
      },
      {
        "name": "content2",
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
                400
              ],
              "anchoredPos": [
                0,
                -430
              ]
            }
          }
        ],
        "children": [
          {
            "name": "FriendBG",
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
                  "hitTarget": true,
                  "sprite": "Texture/UI/friends_frame"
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
                        560,
                        60
                      ],
                      "anchoredPos": [
                        0,
                        165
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
                        0.93,
                        0.6,
                        1
                      ]
                    }
                  },
                  {
                    "type": "UITextLanguage",
                    "fields": {
                      "langKey": "friends_rank"
                    }
                  }
                ]
              },
              {
                "name": "friednList",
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
                        290
                      ],
                      "anchoredPos": [
                        0,
                        -40
                      ]
                    }
                  },
                  {
                    "type": "VerticalLayout",
                    "fields": {
                      "childAlignment": 1,
                      "spacing": 8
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
