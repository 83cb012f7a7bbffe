{
  "name": "UIInventory",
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
            0.0,
            0.0
          ]
        }
      },
      {
        "type": "UIInventory",
        "fields": {
          "HasBgMask": false,
          "m_AnimationType": 0,
          "m_TopBarType": 1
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
                0.0,
                0.0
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
                  "sprite": "Texture/UI/home_bg",
                  "hitTarget": true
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
                        0.5,
                        1
                      ],
                      "maxAnchor": [
                        0.5,
                        1
                      ],
                      "sizeDelta": [
                        640,
                        100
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
                      "sprite": "Texture/UI/shop_title",
                      "hitTarget": false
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
                          "fontSize": 52,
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
                  },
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
                            80,
                            80
                          ],
                          "anchoredPos": [
                            280,
                            0
                          ]
                        }
                      }
                    ],
                    "children": [
                      {
                        "name": "Button",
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
                              "sprite": "Texture/UI/button_close",
                              "hitTarget": true
                            }
                          },
                          {
                            "type": "Button",
                            "fields": {}
                          }
                        ]
                      }
                    ]
                  }
                ]
              },
              {
                "name": "Image",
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
                        -290
                      ],
                      "anchoredPos": [
                        0.0,
                        -105.0
                      ]
                    }
                  },
                  {
                    "type": "Image",
                    "fields": {
                      "sprite": "Texture/UI/inventory_bg",
                      "hitTarget": false
                    }
                  }
                ],
                "children": [
                  {
                    "name": "Scroll View",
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
                            -20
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
                            "node": "root/bg/Image/Scroll View/Viewport/Content",
                            "type": "Rect"
                          },
                          "viewport": {
                            "node": "root/bg/Image/Scroll View/Viewport",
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
                                0.0,
                                0.0
                              ]
                            }
                          },
                          {
                            "type": "ClipRect",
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
                                "type": "GridLayout",
                                "fields": {
                                  "cellSize": [
                                    200,
                                    230
                                  ],
                                  "spacing": [
                                    10,
                                    16
                                  ],
                                  "columns": 3,
                                  "childAlignment": 1,
                                  "padding": [
                                    0,
                                    0,
                                    14,
                                    14
                                  ]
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
