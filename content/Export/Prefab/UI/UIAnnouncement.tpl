{
  "name": "UIAnnouncement",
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
        "type": "UIAnnouncement",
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
                    700
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "hitTarget": true,
                  "sprite": "Texture/UI/panel_tall"
                }
              }
            ],
            "children": []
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
                    540,
                    60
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
                  "fontSize": 42,
                  "alignment": 4,
                  "color": [1, 0.93, 0.6, 1]
                }
              }
            ],
            "children": []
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
                    540,
                    420
                  ],
                  "anchoredPos": [
                    0,
                    20
                  ]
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
                      ]
                    }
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
                          ]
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
                              "fontSize": 30,
                              "alignment": 1,
                              "wrap": true,
                              "lineSpacing": 1.3
                            }
                          }
                        ],
                        "children": []
                      }
                    ]
                  }
                ]
              }
            ]
          },
          {
            "name": "ButtonComplete",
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
                    0,
                    -270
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
                      "text": "I KNOW",
                      "fontSize": 32,
                      "alignment": 4
                    }
                  }
                ],
                "children": []
              }
            ]
          },
          {
            "name": "Btnclose",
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
                    270,
                    320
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
            ],
            "children": []
          }
        ]
      }
    ]
  }
}
