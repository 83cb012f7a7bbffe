{
  "name": "UIPersonalStarRacePanel",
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
        "type": "UIPersonalStarRacePanel",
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
                    640,
                    1040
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
                  "sprite": "Texture/UI/panel_tall",
                  "hitTarget": true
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
                    100
                  ],
                  "anchoredPos": [
                    0,
                    450
                  ]
                }
              }
            ],
            "children": [
              {
                "name": "Txt",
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
            "name": "CloseBtn",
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
                    290,
                    470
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
            "name": "cdBg",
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
                    60
                  ],
                  "anchoredPos": [
                    0,
                    360
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Texture/UI/race_clock",
                  "hitTarget": false
                }
              }
            ],
            "children": [
              {
                "name": "cdTxt",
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
                      "fontSize": 32,
                      "alignment": 4
                    }
                  }
                ]
              }
            ]
          },
          {
            "name": "Racing",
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
                    290
                  ]
                }
              }
            ],
            "children": [
              {
                "name": "caption",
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
                        60
                      ],
                      "anchoredPos": [
                        -90,
                        0
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "",
                      "fontSize": 32,
                      "alignment": 5
                    }
                  },
                  {
                    "type": "UITextLanguage",
                    "fields": {
                      "langKey": "race_my_rank"
                    }
                  }
                ]
              },
              {
                "name": "rankTxt",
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
                        110,
                        0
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
            "name": "RaceFinished",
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
                    90
                  ],
                  "anchoredPos": [
                    0,
                    290
                  ]
                }
              }
            ],
            "children": [
              {
                "name": "rank",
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
                        80
                      ],
                      "anchoredPos": [
                        -140,
                        0
                      ]
                    }
                  }
                ],
                "children": [
                  {
                    "name": "Medal",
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
                            -70,
                            0
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Texture/UI/race_trophy",
                          "hitTarget": false
                        }
                      }
                    ]
                  },
                  {
                    "name": "value",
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
                            20,
                            0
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
                "name": "reward",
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
                        80
                      ],
                      "anchoredPos": [
                        140,
                        0
                      ]
                    }
                  }
                ],
                "children": [
                  {
                    "name": "Image",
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
                            -70,
                            0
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
                    "name": "value",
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
                            60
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
                          "text": "",
                          "fontSize": 40,
                          "alignment": 3,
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
            "name": "Scroll View",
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
                    560
                  ],
                  "anchoredPos": [
                    0,
                    -40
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
                "type": "HVScrollRect",
                "fields": {
                  "content": {
                    "node": "root/Scroll View/Viewport/Content",
                    "type": "Rect"
                  },
                  "viewport": {
                    "node": "root/Scroll View/Viewport",
                    "type": "Rect"
                  },
                  "horizontal": false,
                  "vertical": true,
                  "movement": 1,
                  "inertia": true,
                  "isVertical": true
                }
              }
            ],
            "children": [
              {
                "name": "Viewport",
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
                    "type": "ClipRect"
                  }
                ],
                "children": [
                  {
                    "name": "Content",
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
                          "sizeDelta": [
                            0,
                            10
                          ],
                          "anchoredPos": [
                            0,
                            0
                          ],
                          "pivot": [
                            0.5,
                            1
                          ]
                        }
                      },
                      {
                        "type": "VerticalLayout",
                        "fields": {
                          "padding": [
                            0,
                            0,
                            8,
                            8
                          ],
                          "childAlignment": 1,
                          "spacing": 10
                        }
                      },
                      {
                        "type": "ContentSizeFitter",
                        "fields": {
                          "vertical": 1
                        }
                      }
                    ]
                  }
                ]
              }
            ]
          },
          {
            "name": "RankItem",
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
                    96
                  ],
                  "anchoredPos": [
                    0,
                    0
                  ]
                }
              },
              {
                "type": "PersonalStarRankItem"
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
                      "sprite": "Texture/UI/race_row",
                      "hitTarget": false
                    }
                  }
                ]
              },
              {
                "name": "selected",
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
                      "sprite": "Texture/UI/race_row_selected",
                      "hitTarget": false
                    }
                  }
                ]
              },
              {
                "name": "RankTxt",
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
                        70,
                        70
                      ],
                      "anchoredPos": [
                        -230,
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
                        0.2,
                        0.22,
                        0.35,
                        1
                      ]
                    }
                  }
                ]
              },
              {
                "name": "rank1",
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
                        70,
                        70
                      ],
                      "anchoredPos": [
                        -230,
                        0
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Texture/UI/race_medal1",
                      "hitTarget": false
                    }
                  }
                ]
              },
              {
                "name": "rank2",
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
                        70,
                        70
                      ],
                      "anchoredPos": [
                        -230,
                        0
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Texture/UI/race_medal2",
                      "hitTarget": false
                    }
                  }
                ]
              },
              {
                "name": "rank3",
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
                        70,
                        70
                      ],
                      "anchoredPos": [
                        -230,
                        0
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Texture/UI/race_medal3",
                      "hitTarget": false
                    }
                  }
                ]
              },
              {
                "name": "CountryFlag",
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
                        54,
                        38
                      ],
                      "anchoredPos": [
                        -160,
                        0
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Texture/countryFlag/US",
                      "hitTarget": false
                    }
                  }
                ]
              },
              {
                "name": "NameTxt",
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
                        60
                      ],
                      "anchoredPos": [
                        -20,
                        0
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "",
                      "fontSize": 28,
                      "alignment": 3,
                      "color": [
                        0.2,
                        0.22,
                        0.35,
                        1
                      ]
                    }
                  }
                ]
              },
              {
                "name": "StarIcon",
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
                        40,
                        40
                      ],
                      "anchoredPos": [
                        86,
                        0
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Texture/UI/star_on",
                      "hitTarget": false
                    }
                  }
                ]
              },
              {
                "name": "StarTxt",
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
                        60,
                        60
                      ],
                      "anchoredPos": [
                        134,
                        0
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "",
                      "fontSize": 28,
                      "alignment": 3,
                      "color": [
                        0.2,
                        0.22,
                        0.35,
                        1
                      ]
                    }
                  }
                ]
              },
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
                        44,
                        44
                      ],
                      "anchoredPos": [
                        186,
                        0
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
                "name": "CoinTxt",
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
                        60,
                        60
                      ],
                      "anchoredPos": [
                        236,
                        0
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "",
                      "fontSize": 26,
                      "alignment": 3,
                      "color": [
                        0.2,
                        0.22,
                        0.35,
                        1
                      ]
                    }
                  }
                ]
              }
            ]
          },
          {
            "name": "Loading",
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
                    80
                  ],
                  "anchoredPos": [
                    0,
                    -40
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 34,
                  "alignment": 4
                }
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
                    280,
                    100
                  ],
                  "anchoredPos": [
                    0,
                    -400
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
    ]
  }
}
