{
  "name": "GameLifeSimplePanel",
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
        "type": "GameLifeSimplePanel",
        "fields": {
          "m_TopBarType": 3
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
            "name": "BaseBoard",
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
                    880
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
                    460,
                    90
                  ],
                  "anchoredPos": [
                    0,
                    378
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
                        0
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
                    402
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
            "name": "LifeInfo",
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
                    230
                  ],
                  "anchoredPos": [
                    0,
                    196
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
                "name": "HeartImage",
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
                        150
                      ],
                      "anchoredPos": [
                        -150,
                        0
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Match3Submodule/Export/Texture/public/goods_life"
                    }
                  }
                ],
                "children": [
                  {
                    "name": "HeartText",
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
                            70
                          ],
                          "anchoredPos": [
                            0,
                            4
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
                            1,
                            1,
                            1
                          ]
                        }
                      }
                    ]
                  },
                  {
                    "name": "Infinity",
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
                            96
                          ],
                          "anchoredPos": [
                            0,
                            4
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Match3Submodule/Export/Texture/public/ui_life_infinity"
                        }
                      }
                    ]
                  }
                ]
              },
              {
                "name": "NextLifeText",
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
                        80,
                        40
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
                      ],
                      "wrap": true
                    }
                  }
                ]
              },
              {
                "name": "TimeText",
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
                        70
                      ],
                      "anchoredPos": [
                        80,
                        -34
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "",
                      "fontSize": 44,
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
            "name": "BuyLife",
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
                    460
                  ],
                  "anchoredPos": [
                    0,
                    -160
                  ]
                }
              }
            ],
            "children": [
              {
                "name": "adsLivesItem",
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
                        124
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
                      "sprite": "Texture/UI/life_row"
                    }
                  }
                ],
                "children": [
                  {
                    "name": "LifeIcon",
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
                            -196,
                            0
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Match3Submodule/Export/Texture/public/goods_life"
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
                            170,
                            90
                          ],
                          "anchoredPos": [
                            -58,
                            0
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
                          "langKey": "ad_life_des"
                        }
                      }
                    ]
                  },
                  {
                    "name": "Buy",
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
                            210,
                            88
                          ],
                          "anchoredPos": [
                            146,
                            0
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Texture/UI/button_video",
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
                                140,
                                70
                              ],
                              "anchoredPos": [
                                34,
                                4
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
                "name": "5LivesItem",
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
                        124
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
                      "sprite": "Texture/UI/life_row"
                    }
                  }
                ],
                "children": [
                  {
                    "name": "LifeIcon",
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
                            -196,
                            0
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Match3Submodule/Export/Texture/public/goods_life"
                        }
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
                                120,
                                44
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
                              "fontSize": 28,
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
                            170,
                            90
                          ],
                          "anchoredPos": [
                            -58,
                            0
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
                          "langKey": "buy_lives_des"
                        }
                      }
                    ]
                  },
                  {
                    "name": "Buy",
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
                            210,
                            88
                          ],
                          "anchoredPos": [
                            146,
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
                                52,
                                52
                              ],
                              "anchoredPos": [
                                -62,
                                4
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
                                130,
                                70
                              ],
                              "anchoredPos": [
                                24,
                                4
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
                "name": "InfinityLivesItem",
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
                        124
                      ],
                      "anchoredPos": [
                        0,
                        -150
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Texture/UI/life_row"
                    }
                  }
                ],
                "children": [
                  {
                    "name": "LifeIcon",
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
                            -196,
                            0
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Match3Submodule/Export/Texture/public/goods_infinite_life"
                        }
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
                                120,
                                44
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
                              "fontSize": 28,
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
                            170,
                            90
                          ],
                          "anchoredPos": [
                            -58,
                            0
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
                          "langKey": "buy_infinite_des"
                        }
                      }
                    ]
                  },
                  {
                    "name": "Buy",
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
                            210,
                            88
                          ],
                          "anchoredPos": [
                            146,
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
                                52,
                                52
                              ],
                              "anchoredPos": [
                                -62,
                                4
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
                                130,
                                70
                              ],
                              "anchoredPos": [
                                24,
                                4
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
    ]
  }
}
