{
 "name": "UILoginReward",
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
    "type": "UILoginReward",
    "fields": {
     "m_AnimationType": 1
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
          640,
          980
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
         "sprite": "Texture/UI/panel_calendar",
         "hitTarget": true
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
            520,
            90
           ],
           "anchoredPos": [
            0,
            440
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
        "name": "content",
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
         }
        ],
        "children": [
         {
          "name": "day1",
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
              176,
              200
             ],
             "anchoredPos": [
              -188,
              180
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/calendar_cell"
            }
           },
           {
            "type": "UILoginRewardItem"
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
                156,
                36
               ],
               "anchoredPos": [
                0,
                74.0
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
                0.95,
                0.75,
                1
               ]
              }
             }
            ]
           },
           {
            "name": "Icon",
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
                84,
                84
               ],
               "anchoredPos": [
                0,
                26
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/calendar_gift",
               "hitTarget": true
              }
             },
             {
              "type": "Button"
             },
             {
              "type": "ClipAnimator",
              "fields": {
               "states": [
                "Idle",
                "Shake"
               ],
               "lengths": [
                0,
                0.6
               ],
               "loops": [
                0,
                1
               ],
               "defaultState": "Shake",
               "clipTracks": [
                "Shake||rotation|0:0 0.08:-10 0.16:10 0.24:-8 0.32:8 0.4:0",
                "Shake||scale|0:1 0.2:1.08 0.4:1"
               ]
              }
             }
            ]
           },
           {
            "name": "Rewards",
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
                176,
                60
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
              "name": "Goods1",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  0.0,
                  -44
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_coin"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x50",
                   "fontSize": 22,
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
            "name": "lightBG",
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
                176,
                200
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
               "sprite": "Texture/UI/calendar_claimed"
              }
             }
            ],
            "active": false
           },
           {
            "name": "check",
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
                58.0,
                -70.0
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/goal_done"
              }
             }
            ],
            "active": false
           }
          ]
         },
         {
          "name": "day2",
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
              176,
              200
             ],
             "anchoredPos": [
              0,
              180
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/calendar_cell"
            }
           },
           {
            "type": "UILoginRewardItem"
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
                156,
                36
               ],
               "anchoredPos": [
                0,
                74.0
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
                0.95,
                0.75,
                1
               ]
              }
             }
            ]
           },
           {
            "name": "Icon",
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
                84,
                84
               ],
               "anchoredPos": [
                0,
                26
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/calendar_gift",
               "hitTarget": true
              }
             },
             {
              "type": "Button"
             },
             {
              "type": "ClipAnimator",
              "fields": {
               "states": [
                "Idle",
                "Shake"
               ],
               "lengths": [
                0,
                0.6
               ],
               "loops": [
                0,
                1
               ],
               "defaultState": "Shake",
               "clipTracks": [
                "Shake||rotation|0:0 0.08:-10 0.16:10 0.24:-8 0.32:8 0.4:0",
                "Shake||scale|0:1 0.2:1.08 0.4:1"
               ]
              }
             }
            ]
           },
           {
            "name": "Rewards",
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
                176,
                60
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
              "name": "Goods1",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -36.0,
                  -44
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_coin"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x80",
                   "fontSize": 22,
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
              "name": "Goods2",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  36.0,
                  -44
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_hammer"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x1",
                   "fontSize": 22,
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
            "name": "lightBG",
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
                176,
                200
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
               "sprite": "Texture/UI/calendar_claimed"
              }
             }
            ],
            "active": false
           },
           {
            "name": "check",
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
                58.0,
                -70.0
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/goal_done"
              }
             }
            ],
            "active": false
           }
          ]
         },
         {
          "name": "day3",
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
              176,
              200
             ],
             "anchoredPos": [
              188,
              180
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/calendar_cell"
            }
           },
           {
            "type": "UILoginRewardItem"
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
                156,
                36
               ],
               "anchoredPos": [
                0,
                74.0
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
                0.95,
                0.75,
                1
               ]
              }
             }
            ]
           },
           {
            "name": "Icon",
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
                84,
                84
               ],
               "anchoredPos": [
                0,
                26
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/calendar_gift",
               "hitTarget": true
              }
             },
             {
              "type": "Button"
             },
             {
              "type": "ClipAnimator",
              "fields": {
               "states": [
                "Idle",
                "Shake"
               ],
               "lengths": [
                0,
                0.6
               ],
               "loops": [
                0,
                1
               ],
               "defaultState": "Shake",
               "clipTracks": [
                "Shake||rotation|0:0 0.08:-10 0.16:10 0.24:-8 0.32:8 0.4:0",
                "Shake||scale|0:1 0.2:1.08 0.4:1"
               ]
              }
             }
            ]
           },
           {
            "name": "Rewards",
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
                176,
                60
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
              "name": "Goods1",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -36.0,
                  -44
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_coin"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x100",
                   "fontSize": 22,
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
              "name": "Goods2",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  36.0,
                  -44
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
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x2",
                   "fontSize": 22,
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
            "name": "lightBG",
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
                176,
                200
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
               "sprite": "Texture/UI/calendar_claimed"
              }
             }
            ],
            "active": false
           },
           {
            "name": "check",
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
                58.0,
                -70.0
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/goal_done"
              }
             }
            ],
            "active": false
           }
          ]
         },
         {
          "name": "day4",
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
              176,
              200
             ],
             "anchoredPos": [
              -188,
              -32
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/calendar_cell"
            }
           },
           {
            "type": "UILoginRewardItem"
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
                156,
                36
               ],
               "anchoredPos": [
                0,
                74.0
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
                0.95,
                0.75,
                1
               ]
              }
             }
            ]
           },
           {
            "name": "Icon",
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
                84,
                84
               ],
               "anchoredPos": [
                0,
                26
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/calendar_gift",
               "hitTarget": true
              }
             },
             {
              "type": "Button"
             },
             {
              "type": "ClipAnimator",
              "fields": {
               "states": [
                "Idle",
                "Shake"
               ],
               "lengths": [
                0,
                0.6
               ],
               "loops": [
                0,
                1
               ],
               "defaultState": "Shake",
               "clipTracks": [
                "Shake||rotation|0:0 0.08:-10 0.16:10 0.24:-8 0.32:8 0.4:0",
                "Shake||scale|0:1 0.2:1.08 0.4:1"
               ]
              }
             }
            ]
           },
           {
            "name": "Rewards",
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
                176,
                60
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
              "name": "Goods1",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -36.0,
                  -44
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_coin"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x120",
                   "fontSize": 22,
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
              "name": "Goods2",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  36.0,
                  -44
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_rocket"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x1",
                   "fontSize": 22,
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
            "name": "lightBG",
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
                176,
                200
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
               "sprite": "Texture/UI/calendar_claimed"
              }
             }
            ],
            "active": false
           },
           {
            "name": "check",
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
                58.0,
                -70.0
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/goal_done"
              }
             }
            ],
            "active": false
           }
          ]
         },
         {
          "name": "day5",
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
              176,
              200
             ],
             "anchoredPos": [
              0,
              -32
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/calendar_cell"
            }
           },
           {
            "type": "UILoginRewardItem"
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
                156,
                36
               ],
               "anchoredPos": [
                0,
                74.0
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
                0.95,
                0.75,
                1
               ]
              }
             }
            ]
           },
           {
            "name": "Icon",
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
                84,
                84
               ],
               "anchoredPos": [
                0,
                26
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/calendar_gift",
               "hitTarget": true
              }
             },
             {
              "type": "Button"
             },
             {
              "type": "ClipAnimator",
              "fields": {
               "states": [
                "Idle",
                "Shake"
               ],
               "lengths": [
                0,
                0.6
               ],
               "loops": [
                0,
                1
               ],
               "defaultState": "Shake",
               "clipTracks": [
                "Shake||rotation|0:0 0.08:-10 0.16:10 0.24:-8 0.32:8 0.4:0",
                "Shake||scale|0:1 0.2:1.08 0.4:1"
               ]
              }
             }
            ]
           },
           {
            "name": "Rewards",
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
                176,
                60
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
              "name": "Goods1",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -36.0,
                  -44
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_coin"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x150",
                   "fontSize": 22,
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
              "name": "Goods2",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  36.0,
                  -44
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_bomb"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x1",
                   "fontSize": 22,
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
            "name": "lightBG",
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
                176,
                200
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
               "sprite": "Texture/UI/calendar_claimed"
              }
             }
            ],
            "active": false
           },
           {
            "name": "check",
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
                58.0,
                -70.0
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/goal_done"
              }
             }
            ],
            "active": false
           }
          ]
         },
         {
          "name": "day6",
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
              176,
              200
             ],
             "anchoredPos": [
              188,
              -32
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/calendar_cell"
            }
           },
           {
            "type": "UILoginRewardItem"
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
                156,
                36
               ],
               "anchoredPos": [
                0,
                74.0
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
                0.95,
                0.75,
                1
               ]
              }
             }
            ]
           },
           {
            "name": "Icon",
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
                84,
                84
               ],
               "anchoredPos": [
                0,
                26
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/calendar_gift",
               "hitTarget": true
              }
             },
             {
              "type": "Button"
             },
             {
              "type": "ClipAnimator",
              "fields": {
               "states": [
                "Idle",
                "Shake"
               ],
               "lengths": [
                0,
                0.6
               ],
               "loops": [
                0,
                1
               ],
               "defaultState": "Shake",
               "clipTracks": [
                "Shake||rotation|0:0 0.08:-10 0.16:10 0.24:-8 0.32:8 0.4:0",
                "Shake||scale|0:1 0.2:1.08 0.4:1"
               ]
              }
             }
            ]
           },
           {
            "name": "Rewards",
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
                176,
                60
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
              "name": "Goods1",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -36.0,
                  -44
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_coin"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x200",
                   "fontSize": 22,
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
              "name": "Goods2",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  36.0,
                  -44
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_cropper"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x1",
                   "fontSize": 22,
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
            "name": "lightBG",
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
                176,
                200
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
               "sprite": "Texture/UI/calendar_claimed"
              }
             }
            ],
            "active": false
           },
           {
            "name": "check",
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
                58.0,
                -70.0
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/goal_done"
              }
             }
            ],
            "active": false
           }
          ]
         },
         {
          "name": "day7",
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
              552,
              170
             ],
             "anchoredPos": [
              0,
              -210
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/calendar_cell_big"
            }
           },
           {
            "type": "UILoginRewardItem"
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
                532,
                36
               ],
               "anchoredPos": [
                0,
                59.0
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
                0.95,
                0.75,
                1
               ]
              }
             }
            ]
           },
           {
            "name": "Icon",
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
                -170,
                -6
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/calendar_gift_big",
               "hitTarget": true
              }
             },
             {
              "type": "Button"
             },
             {
              "type": "ClipAnimator",
              "fields": {
               "states": [
                "Idle",
                "Shake"
               ],
               "lengths": [
                0,
                0.6
               ],
               "loops": [
                0,
                1
               ],
               "defaultState": "Shake",
               "clipTracks": [
                "Shake||rotation|0:0 0.08:-10 0.16:10 0.24:-8 0.32:8 0.4:0",
                "Shake||scale|0:1 0.2:1.08 0.4:1"
               ]
              }
             }
            ]
           },
           {
            "name": "Rewards",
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
                552,
                60
               ],
               "anchoredPos": [
                60,
                0
               ]
              }
             }
            ],
            "children": [
             {
              "name": "Goods1",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  -110.0,
                  -14
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_coin"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x300",
                   "fontSize": 22,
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
              "name": "Goods2",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  0.0,
                  -14
                 ]
                }
               },
               {
                "type": "Image",
                "fields": {
                 "sprite": "Match3Submodule/Export/Texture/public/goods_rainbow"
                }
               }
              ],
              "children": [
               {
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "x1",
                   "fontSize": 22,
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
              "name": "Goods3",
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
                  44,
                  44
                 ],
                 "anchoredPos": [
                  110.0,
                  -14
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
                "name": "Count",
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
                    70,
                    28
                   ],
                   "anchoredPos": [
                    0,
                    -34
                   ]
                  }
                 },
                 {
                  "type": "Label",
                  "fields": {
                   "text": "1h",
                   "fontSize": 22,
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
            "name": "lightBG",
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
                552,
                170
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
               "sprite": "Texture/UI/calendar_claimed"
              }
             }
            ],
            "active": false
           },
           {
            "name": "check",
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
                246.0,
                -55.0
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/goal_done"
              }
             }
            ],
            "active": false
           }
          ]
         }
        ]
       },
       {
        "name": "desBG",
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
            580,
            100
           ],
           "anchoredPos": [
            0,
            -350
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/tip"
          }
         }
        ],
        "children": [
         {
          "name": "nextRewardTip",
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
              0
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "",
             "fontSize": 24,
             "alignment": 4,
             "wrap": true,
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
          80,
          80
         ],
         "anchoredPos": [
          282,
          490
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
      "name": "CollectButton",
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
          100
         ],
         "anchoredPos": [
          0,
          -440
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
            0.5,
            0.5
           ],
           "maxAnchor": [
            0.5,
            0.5
           ],
           "sizeDelta": [
            300,
            100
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
          "name": "CollectText",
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
              280,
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
             "fontSize": 38,
             "alignment": 4
            }
           }
          ]
         }
        ]
       }
      ]
     },
     {
      "name": "bg1",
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
          80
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
         "sprite": "Texture/UI/tip"
        }
       }
      ],
      "children": [
       {
        "name": "nextRewardTime",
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
           "fontSize": 30,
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
     }
    ]
   }
  ]
 }
}
