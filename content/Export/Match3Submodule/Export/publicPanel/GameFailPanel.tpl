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
          ],
          "anchoredPos": [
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
            "name": "ReturnButton",
            "active": false,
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
                  "sprite": "Texture/UI/dimmer",
                  "hitTarget": true,
                  "color": [
                    1,
                    1,
                    1,
                    0
                  ]
                }
              },
              {
                "type": "Button"
              }
            ]
          },
          {
            "name": "panel",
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
                    580
                  ],
                  "anchoredPos": [
                    0,
                    60
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Texture/UI/panel_fail",
                  "hitTarget": true
                }
              },
              {
                "type": "VerticalLayout",
                "fields": {
                  "padding": [
                    0,
                    0,
                    140,
                    72
                  ],
                  "childAlignment": 1,
                  "spacing": 22
                }
              },
              {
                "type": "ContentSizeFitter",
                "fields": {
                  "vertical": 1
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
                        1
                      ],
                      "maxAnchor": [
                        0.5,
                        1
                      ],
                      "sizeDelta": [
                        500,
                        90
                      ],
                      "anchoredPos": [
                        0,
                        -62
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
                    "type": "LayoutElement",
                    "fields": {
                      "ignoreLayout": true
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
                        1
                      ],
                      "maxAnchor": [
                        0.5,
                        1
                      ],
                      "sizeDelta": [
                        80,
                        80
                      ],
                      "anchoredPos": [
                        262,
                        -38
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
                  },
                  {
                    "type": "LayoutElement",
                    "fields": {
                      "ignoreLayout": true
                    }
                  }
                ]
              },
              {
                "name": "T_Icon",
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
                      "sprite": "Texture/UI/icon_slot"
                    }
                  }
                ],
                "children": [
                  {
                    "name": "good",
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
                            96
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
                          "sprite": "Match3Submodule/Export/Texture/public/goods_moves5"
                        }
                      }
                    ]
                  }
                ]
              },
              {
                "name": "ContinueWinTip",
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
                        60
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
              },
              {
                "name": "BoosterIcons",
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
                        170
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
                      "sprite": "Texture/UI/offer_inset"
                    }
                  },
                  {
                    "type": "HorizontalLayout",
                    "fields": {
                      "childAlignment": 4,
                      "spacing": 18
                    }
                  }
                ]
              },
              {
                "name": "LoseContinueWinTip",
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
                        520,
                        210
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
                      "sprite": "Texture/UI/warning_inset"
                    }
                  }
                ],
                "children": [
                  {
                    "name": "crown_image",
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
                            96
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
                          "sprite": "Match3Submodule/Export/Texture/public/active_crown1"
                        }
                      }
                    ]
                  },
                  {
                    "name": "Desc",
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
                            480,
                            80
                          ],
                          "anchoredPos": [
                            0,
                            -58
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
                          "wrap": true
                        }
                      }
                    ]
                  }
                ]
              },
              {
                "name": "LoseDailyTargetTip",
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
                        520,
                        210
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
                      "sprite": "Texture/UI/warning_inset"
                    }
                  }
                ],
                "children": [
                  {
                    "name": "Icon",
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
                            96
                          ],
                          "anchoredPos": [
                            -50,
                            40
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Match3Submodule/Export/Texture/public/goods_star"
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
                            120,
                            60
                          ],
                          "anchoredPos": [
                            60,
                            40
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
                            0.93,
                            0.6,
                            1
                          ]
                        }
                      }
                    ]
                  },
                  {
                    "name": "Desc",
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
                            480,
                            80
                          ],
                          "anchoredPos": [
                            0,
                            -58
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
                          "wrap": true
                        }
                      }
                    ]
                  }
                ]
              },
              {
                "name": "LoseDailyAndCrownTip",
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
                        520,
                        210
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
                      "sprite": "Texture/UI/warning_inset"
                    }
                  }
                ],
                "children": [
                  {
                    "name": "crown_image",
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
                            96
                          ],
                          "anchoredPos": [
                            -130,
                            40
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Match3Submodule/Export/Texture/public/active_crown1"
                        }
                      }
                    ]
                  },
                  {
                    "name": "Icon",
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
                            96
                          ],
                          "anchoredPos": [
                            30,
                            40
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Match3Submodule/Export/Texture/public/goods_star"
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
                            120,
                            60
                          ],
                          "anchoredPos": [
                            140,
                            40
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
                            0.93,
                            0.6,
                            1
                          ]
                        }
                      }
                    ]
                  },
                  {
                    "name": "Desc",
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
                            480,
                            80
                          ],
                          "anchoredPos": [
                            0,
                            -58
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
                          "wrap": true
                        }
                      }
                    ]
                  }
                ]
              },
              {
                "name": "BuyBtn",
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
                        380,
                        112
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
                    "name": "PlayText",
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
                            190,
                            80
                          ],
                          "anchoredPos": [
                            -85,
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
                  },
                  {
                    "name": "Coin",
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
                            56,
                            56
                          ],
                          "anchoredPos": [
                            45,
                            7
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Match3Submodule/Export/Texture/public/goods_coin"
                        }
                      }
                    ]
                  },
                  {
                    "name": "CoinNumberText",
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
                            110,
                            70
                          ],
                          "anchoredPos": [
                            140,
                            7
                          ]
                        }
                      },
                      {
                        "type": "Label",
                        "fields": {
                          "text": "",
                          "fontSize": 36,
                          "alignment": 3,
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
              },
              {
                "name": "freeWheelBtn",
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
                        320,
                        90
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
                      "sprite": "Texture/UI/button_wheel",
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
                            280,
                            70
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
                          "fontSize": 32,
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
                    "name": "freeWheelCd",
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
                            40
                          ],
                          "anchoredPos": [
                            0,
                            -66
                          ]
                        }
                      },
                      {
                        "type": "Label",
                        "fields": {
                          "text": "",
                          "fontSize": 26,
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
                "name": "adWheelBtn",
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
                        320,
                        90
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
                      "sprite": "Texture/UI/button_wheel",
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
                            280,
                            70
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
                          "fontSize": 32,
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
                    "name": "adWheelCount",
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
                            40
                          ],
                          "anchoredPos": [
                            0,
                            -66
                          ]
                        }
                      },
                      {
                        "type": "Label",
                        "fields": {
                          "text": "",
                          "fontSize": 26,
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
              }
            ]
          },
          {
            "name": "clickTipText",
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
                    -372
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 32,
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
            "name": "HideButton",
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
                    96
                  ],
                  "anchoredPos": [
                    0,
                    -440
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Texture/UI/button_look",
                  "hitTarget": true
                }
              },
              {
                "type": "Button"
              }
            ]
          }
        ]
      }
    ]
  }
}
