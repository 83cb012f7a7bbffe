{
  "name": "GameSettingView",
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
        "type": "GameSettingView"
      }
    ],
    "children": [
      {
        "name": "Frame",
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
                205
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
          },
          {
            "type": "UITextLanguage",
            "fields": {
              "langKey": "game_settings"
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
                222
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
        "name": "ButtonLayout",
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
                320
              ],
              "anchoredPos": [
                0,
                -10
              ]
            }
          }
        ],
        "children": [
          {
            "name": "MusicButton",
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
                    -175,
                    0
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Match3Submodule/Export/Texture/public/ui_ingame_btn_music01",
                  "hitTarget": true
                }
              },
              {
                "type": "Button"
              }
            ],
            "children": [
              {
                "name": "Name",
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
                        50
                      ],
                      "anchoredPos": [
                        0,
                        -98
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
                      ]
                    }
                  },
                  {
                    "type": "UITextLanguage",
                    "fields": {
                      "langKey": "music"
                    }
                  }
                ]
              }
            ]
          },
          {
            "name": "VoiceButton",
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
                    0
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Match3Submodule/Export/Texture/public/ui_ingame_btn_sound01",
                  "hitTarget": true
                }
              },
              {
                "type": "Button"
              }
            ],
            "children": [
              {
                "name": "Name",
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
                        50
                      ],
                      "anchoredPos": [
                        0,
                        -98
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
                      ]
                    }
                  },
                  {
                    "type": "UITextLanguage",
                    "fields": {
                      "langKey": "sound"
                    }
                  }
                ]
              }
            ]
          },
          {
            "name": "HomeButton",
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
                    175,
                    0
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "sprite": "Match3Submodule/Export/Texture/public/ui_ingame_btn_home",
                  "hitTarget": true
                }
              },
              {
                "type": "Button"
              }
            ],
            "children": [
              {
                "name": "Name",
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
                        50
                      ],
                      "anchoredPos": [
                        0,
                        -98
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
                      ]
                    }
                  },
                  {
                    "type": "UITextLanguage",
                    "fields": {
                      "langKey": "quit"
                    }
                  }
                ]
              }
            ]
          },
          {
            "name": "FBButton",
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
                    260,
                    96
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
