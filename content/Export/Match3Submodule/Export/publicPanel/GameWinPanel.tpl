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
                600,
                520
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
              "sprite": "Texture/UI/panel"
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
                    540,
                    90
                  ],
                  "anchoredPos": [
                    0,
                    205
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
                "type": "UITextLanguage",
                "fields": {
                  "langKey": "level_complete"
                }
              }
            ]
          },
          {
            "name": "Stars",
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
                    150
                  ],
                  "anchoredPos": [
                    0,
                    65
                  ]
                }
              }
            ],
            "children": [
              {
                "name": "Star1",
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
                        120
                      ],
                      "anchoredPos": [
                        -140,
                        -10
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
                    "name": "On",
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
                "name": "Star2",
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
                        120
                      ],
                      "anchoredPos": [
                        0,
                        10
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
                    "name": "On",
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
                "name": "Star3",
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
                        120
                      ],
                      "anchoredPos": [
                        140,
                        -10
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
                    "name": "On",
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
                        "type": "Image",
                        "fields": {
                          "hitTarget": false,
                          "sprite": "Texture/UI/star_on"
                        }
                      }
                    ]
                  }
                ]
              }
            ]
          },
          {
            "name": "Score",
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
                    -60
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
            "name": "BtnContinue",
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
                    -175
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
                        240,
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
                      "fontSize": 36,
                      "alignment": 4,
                      "color": [
                        1,
                        1,
                        1,
                        1
                      ]
                    }
                  },
                  {
                    "type": "UITextLanguage",
                    "fields": {
                      "langKey": "continue"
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
