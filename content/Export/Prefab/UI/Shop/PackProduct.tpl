{
  "name": "PackProduct",
  "root": {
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
            320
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
          "sprite": "Texture/UI/shop_pack",
          "hitTarget": true
        }
      },
      {
        "type": "PackProduct",
        "fields": {}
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
            "name": "Items",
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
                "name": "FlagTip",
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
                        64
                      ],
                      "anchoredPos": [
                        0,
                        128
                      ]
                    }
                  }
                ],
                "children": [
                  {
                    "name": "TitleBg",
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
                        "type": "Image",
                        "fields": {
                          "sprite": "Texture/UI/shop_flag",
                          "hitTarget": false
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
                              "fontSize": 34,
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
                        110,
                        110
                      ],
                      "anchoredPos": [
                        -210,
                        40
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Match3Submodule/Export/Texture/public/goods_show_ui_public_coins_big",
                      "hitTarget": false
                    }
                  }
                ],
                "children": [
                  {
                    "name": "numText",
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
                            50
                          ],
                          "anchoredPos": [
                            0,
                            -78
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
                          ],
                          "hitTarget": false
                        }
                      }
                    ]
                  }
                ]
              },
              {
                "name": "Other",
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
                        354,
                        174
                      ],
                      "anchoredPos": [
                        100,
                        -10
                      ]
                    }
                  },
                  {
                    "type": "GridLayout",
                    "fields": {
                      "cellSize": [
                        84,
                        84
                      ],
                      "spacing": [
                        6,
                        6
                      ],
                      "columns": 4,
                      "childAlignment": 4
                    }
                  }
                ]
              }
            ]
          }
        ]
      },
      {
        "name": "PriceBtn",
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
                76
              ],
              "anchoredPos": [
                -210,
                -112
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
                  "fontSize": 36,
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
}
