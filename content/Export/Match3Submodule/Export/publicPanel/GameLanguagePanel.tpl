{
  "name": "GameLanguagePanel",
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
        "type": "GameLanguagePanel"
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
                    600,
                    560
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
                    222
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
                    244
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
                    440,
                    240
                  ],
                  "anchoredPos": [
                    0,
                    30
                  ]
                }
              },
              {
                "type": "ToggleGroup"
              }
            ],
            "children": [
              {
                "name": "EN",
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
                        420,
                        96
                      ],
                      "anchoredPos": [
                        0,
                        56
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Texture/UI/lang_row",
                      "hitTarget": true
                    }
                  },
                  {
                    "type": "Toggle",
                    "fields": {
                      "group": {
                        "node": "root/Container",
                        "type": "ToggleGroup"
                      },
                      "checkmark": {
                        "node": "root/Container/EN/Box/Checkmark",
                        "type": "Image"
                      }
                    }
                  },
                  {
                    "type": "LanguageItem",
                    "fields": {
                      "LanguageText": {
                        "node": "root/Container/EN/Label",
                        "type": "Label"
                      },
                      "langType": 2
                    }
                  }
                ],
                "children": [
                  {
                    "name": "Box",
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
                            -158,
                            0
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Texture/UI/check_off"
                        }
                      }
                    ],
                    "children": [
                      {
                        "name": "Checkmark",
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
                                0,
                                0
                              ]
                            }
                          },
                          {
                            "type": "Image",
                            "fields": {
                              "sprite": "Texture/UI/check_on"
                            }
                          }
                        ]
                      }
                    ]
                  },
                  {
                    "name": "Label",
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
                            80
                          ],
                          "anchoredPos": [
                            40,
                            2
                          ]
                        }
                      },
                      {
                        "type": "Label",
                        "fields": {
                          "text": "English",
                          "fontSize": 36,
                          "alignment": 3
                        }
                      }
                    ]
                  }
                ]
              },
              {
                "name": "CHN",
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
                        420,
                        96
                      ],
                      "anchoredPos": [
                        0,
                        -56
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Texture/UI/lang_row",
                      "hitTarget": true
                    }
                  },
                  {
                    "type": "Toggle",
                    "fields": {
                      "group": {
                        "node": "root/Container",
                        "type": "ToggleGroup"
                      },
                      "checkmark": {
                        "node": "root/Container/CHN/Box/Checkmark",
                        "type": "Image"
                      }
                    }
                  },
                  {
                    "type": "LanguageItem",
                    "fields": {
                      "LanguageText": {
                        "node": "root/Container/CHN/Label",
                        "type": "Label"
                      },
                      "langType": 3
                    }
                  }
                ],
                "children": [
                  {
                    "name": "Box",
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
                            -158,
                            0
                          ]
                        }
                      },
                      {
                        "type": "Image",
                        "fields": {
                          "sprite": "Texture/UI/check_off"
                        }
                      }
                    ],
                    "children": [
                      {
                        "name": "Checkmark",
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
                                0,
                                0
                              ]
                            }
                          },
                          {
                            "type": "Image",
                            "fields": {
                              "sprite": "Texture/UI/check_on"
                            }
                          }
                        ]
                      }
                    ]
                  },
                  {
                    "name": "Label",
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
                            80
                          ],
                          "anchoredPos": [
                            40,
                            2
                          ]
                        }
                      },
                      {
                        "type": "Label",
                        "fields": {
                          "text": "中文",
                          "fontSize": 36,
                          "alignment": 3
                        }
                      }
                    ]
                  }
                ]
              }
            ]
          },
          {
            "name": "ConfirmButton",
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
                    -190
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
                        220,
                        80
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
                      "fontSize": 34,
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
