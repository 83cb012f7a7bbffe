{
  "name": "GameBuyItemPanel",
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
        "type": "GameBuyItemPanel"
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
                640
              ],
              "anchoredPos": [
                0,
                20
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Texture/UI/panel_buy",
              "hitTarget": true
            }
          }
        ],
        "children": [
          {
            "name": "ItemNameText",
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
                    90
                  ],
                  "anchoredPos": [
                    0,
                    262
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
            "name": "ColseButton",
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
                    282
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
          }
        ]
      },
      {
        "name": "BgImage",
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
                300
              ],
              "anchoredPos": [
                0,
                30
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "sprite": "Texture/UI/item_inset"
            }
          }
        ],
        "children": [
          {
            "name": "ItemImage",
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
                    60
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Match3Submodule/Export/Texture/public/goods_show_hammer"
                }
              }
            ]
          },
          {
            "name": "DescriptionText",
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
                    100
                  ],
                  "anchoredPos": [
                    0,
                    -90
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
          }
        ]
      },
      {
        "name": "BuyButton",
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
                -210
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
                "name": "Layout",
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
                        0,
                        7
                      ]
                    }
                  },
                  {
                    "type": "HorizontalLayout",
                    "fields": {
                      "childAlignment": 4,
                      "spacing": 10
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
                            110,
                            70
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
                            0,
                            0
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
                    "name": "CountText",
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
                            70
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
              }
            ]
          }
        ]
      }
    ]
  }
}
