{
  "name": "UIDebugOverlay",
  "root": {
    "layer": 5,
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
        "type": "UIDebugOverlay",
        "fields": {
          "HasBgMask": false
        }
      }
    ],
    "children": [
      {
        "name": "Overlay",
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
            "type": "DebugUiController"
          }
        ],
        "children": [
          {
            "name": "openDebugButton",
            "components": [
              {
                "type": "Rect",
                "fields": {
                  "minAnchor": [
                    0,
                    1
                  ],
                  "maxAnchor": [
                    0,
                    1
                  ],
                  "sizeDelta": [
                    200,
                    80
                  ],
                  "anchoredPos": [
                    130,
                    -170
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Texture/UI/button_orange",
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
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "Hide",
                      "fontSize": 34,
                      "alignment": 4
                    }
                  }
                ]
              }
            ]
          },
          {
            "name": "DebugPanel",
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
                "type": "DebugView"
              }
            ],
            "children": [
              {
                "name": "TextFPS",
                "components": [
                  {
                    "type": "Rect",
                    "fields": {
                      "minAnchor": [
                        1,
                        1
                      ],
                      "maxAnchor": [
                        1,
                        1
                      ],
                      "sizeDelta": [
                        180,
                        60
                      ],
                      "anchoredPos": [
                        -110,
                        -140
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
                "name": "SwitchBtn",
                "components": [
                  {
                    "type": "Rect",
                    "fields": {
                      "minAnchor": [
                        1,
                        1
                      ],
                      "maxAnchor": [
                        1,
                        1
                      ],
                      "sizeDelta": [
                        180,
                        80
                      ],
                      "anchoredPos": [
                        -110,
                        -220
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
                          ]
                        }
                      },
                      {
                        "type": "Label",
                        "fields": {
                          "text": "x3",
                          "fontSize": 34,
                          "alignment": 4
                        }
                      }
                    ]
                  }
                ]
              },
              {
                "name": "InputField1",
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
                        560,
                        90
                      ],
                      "anchoredPos": [
                        0,
                        -330
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Texture/UI/counter_slot",
                      "hitTarget": true
                    }
                  },
                  {
                    "type": "InputField",
                    "fields": {
                      "label": {
                        "node": "Overlay/DebugPanel/InputField1/Text",
                        "type": "Label"
                      },
                      "placeholder": "Overlay/DebugPanel/InputField1/Placeholder"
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
                          "text": "",
                          "fontSize": 34,
                          "alignment": 4
                        }
                      }
                    ]
                  },
                  {
                    "name": "Placeholder",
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
                          "text": "Args 1",
                          "fontSize": 34,
                          "alignment": 4,
                          "color": [
                            1,
                            1,
                            1,
                            0.5
                          ]
                        }
                      }
                    ]
                  }
                ]
              },
              {
                "name": "InputField2",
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
                        560,
                        90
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
                      "sprite": "Texture/UI/counter_slot",
                      "hitTarget": true
                    }
                  },
                  {
                    "type": "InputField",
                    "fields": {
                      "label": {
                        "node": "Overlay/DebugPanel/InputField2/Text",
                        "type": "Label"
                      },
                      "placeholder": "Overlay/DebugPanel/InputField2/Placeholder"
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
                          "text": "",
                          "fontSize": 34,
                          "alignment": 4
                        }
                      }
                    ]
                  },
                  {
                    "name": "Placeholder",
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
                          "text": "Args 2",
                          "fontSize": 34,
                          "alignment": 4,
                          "color": [
                            1,
                            1,
                            1,
                            0.5
                          ]
                        }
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
                        600,
                        600
                      ],
                      "anchoredPos": [
                        0,
                        -230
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
                ],
                "children": [
                  {
                    "name": "CloseButton",
                    "components": [
                      {
                        "type": "Rect",
                        "fields": {
                          "minAnchor": [
                            1,
                            1
                          ],
                          "maxAnchor": [
                            1,
                            1
                          ],
                          "sizeDelta": [
                            80,
                            80
                          ],
                          "anchoredPos": [
                            -50,
                            -50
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
                    ],
                    "children": []
                  },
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
                            -60,
                            -160
                          ],
                          "anchoredPos": [
                            0,
                            -20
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
                                0
                              ]
                            }
                          },
                          {
                            "type": "VerticalLayout"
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
