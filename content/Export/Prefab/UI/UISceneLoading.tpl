{
  "name": "UISceneLoading",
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
        "type": "UISceneLoading",
        "fields": {
          "Layer": 2,
          "HasBgMask": false,
          "CanCloseByBgMask": false,
          "m_AnimationType": 0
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
            "name": "dynamic",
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
                "type": "CanvasGroup"
              },
              {
                "type": "Image",
                "fields": {
                  "color": [
                    1,
                    1,
                    1,
                    1
                  ],
                  "hitTarget": true,
                  "sprite": "Texture/UI/level_bg"
                }
              }
            ],
            "children": [
              {
                "name": "Spinner",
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
                      "color": [
                        1,
                        1,
                        1,
                        1
                      ],
                      "hitTarget": false,
                      "sprite": "Match3Submodule/Export/Texture/public/goods_show_ui_public_coins_big"
                    }
                  },
                  {
                    "type": "TurningCircleComp"
                  }
                ]
              }
            ]
          },
          {
            "name": "static",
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
                  "color": [
                    1,
                    1,
                    1,
                    1
                  ],
                  "hitTarget": true,
                  "sprite": "Texture/UI/level_bg"
                }
              }
            ],
            "children": [
              {
                "name": "Caption",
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
                        80
                      ],
                      "anchoredPos": [
                        0,
                        -200
                      ]
                    }
                  },
                  {
                    "type": "LoadingComponent"
                  }
                ],
                "children": [
                  {
                    "name": "Text_CN",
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
                          "text": "加载中",
                          "fontSize": 32,
                          "alignment": 4
                        }
                      }
                    ]
                  },
                  {
                    "name": "Text_EN",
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
                          "text": "Loading",
                          "fontSize": 32,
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
