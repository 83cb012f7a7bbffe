{
 "name": "GameStartPanel",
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
    "type": "GameStartPanel",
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
      "name": "content1",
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
          660
         ],
         "anchoredPos": [
          0,
          40
         ]
        }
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
            660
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
           "sprite": "Texture/UI/panel_start",
           "hitTarget": true
          }
         }
        ],
        "children": [
         {
          "name": "TextLayout",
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
              90
             ],
             "anchoredPos": [
              0,
              276
             ]
            }
           },
           {
            "type": "HorizontalLayout",
            "fields": {
             "childAlignment": 4,
             "spacing": 14
            }
           }
          ],
          "children": [
           {
            "name": "TitleText",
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
                210,
                90
               ],
               "anchoredPos": [
                -108,
                0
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
                0.93,
                0.6,
                1
               ]
              }
             },
             {
              "type": "ContentSizeFitter",
              "fields": {
               "horizontal": 1
              }
             }
            ]
           },
           {
            "name": "LevelText",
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
                210,
                90
               ],
               "anchoredPos": [
                112,
                0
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
                0.93,
                0.6,
                1
               ]
              }
             },
             {
              "type": "ContentSizeFitter",
              "fields": {
               "horizontal": 1
              }
             }
            ]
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
              292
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
        "name": "PlayContainer",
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
            560,
            440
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
          "name": "TargetContainer",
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
              10
             ],
             "anchoredPos": [
              0,
              200
             ]
            }
           },
           {
            "type": "HorizontalLayout",
            "fields": {
             "childAlignment": 4,
             "spacing": 12
            }
           }
          ]
         },
         {
          "name": "SelectText",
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
              60
             ],
             "anchoredPos": [
              0,
              160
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
         },
         {
          "name": "SelectBoosterImage",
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
              200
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
             "sprite": "Texture/UI/inset",
             "hitTarget": false
            }
           }
          ]
         },
         {
          "name": "ItemContainer",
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
              200
             ],
             "anchoredPos": [
              0,
              30
             ]
            }
           },
           {
            "type": "HorizontalLayout",
            "fields": {
             "childAlignment": 4,
             "spacing": 26
            }
           }
          ]
         },
         {
          "name": "TryAgain",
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
              500,
              60
             ],
             "anchoredPos": [
              0,
              -100
             ]
            }
           }
          ],
          "children": [
           {
            "name": "TipFailedText",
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
                60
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
               "alignment": 4,
               "color": [
                1,
                0.62,
                0.55,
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
        "name": "PlayButton",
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
            340,
            110
           ],
           "anchoredPos": [
            0,
            -190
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
              320,
              104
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
            "name": "PlayText",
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
                6
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "",
               "fontSize": 42,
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
            "name": "Crown_Image",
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
                72,
                60
               ],
               "anchoredPos": [
                -118,
                8
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Match3Submodule/Export/Texture/public/active_crown1",
               "hitTarget": false
              }
             }
            ]
           },
           {
            "name": "AddThreeImage",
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
                52,
                52
               ],
               "anchoredPos": [
                128,
                36
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/booster_plus",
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
        "name": "PlayButtonAds",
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
            540,
            110
           ],
           "anchoredPos": [
            0,
            -190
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
              240,
              104
             ],
             "anchoredPos": [
              -138,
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
            "name": "PlayText",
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
                200,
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
           }
          ]
         },
         {
          "name": "AdsBtn",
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
              250,
              104
             ],
             "anchoredPos": [
              132,
              0
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/button_video",
             "hitTarget": true
            }
           },
           {
            "type": "Button"
           }
          ],
          "children": [
           {
            "name": "PlayText",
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
                150,
                80
               ],
               "anchoredPos": [
                34,
                6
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
            "name": "iconBG",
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
                64,
                64
               ],
               "anchoredPos": [
                -10,
                -4
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Texture/UI/prize_badge",
               "hitTarget": false
              }
             }
            ],
            "children": [
             {
              "name": "goods",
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
                  52,
                  52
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
                 "sprite": "Match3Submodule/Export/Texture/public/goods_rocket",
                 "hitTarget": false
                }
               }
              ]
             }
            ]
           }
          ]
         }
        ]
       },
       {
        "name": "AddThreeButton",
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
            120,
            120
           ],
           "anchoredPos": [
            230,
            -190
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
              52,
              52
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
             "sprite": "Texture/UI/booster_plus",
             "hitTarget": false
            }
           }
          ]
         }
        ]
       }
      ]
     }
    ]
   },
   {
    "name": "content2",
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
        100
       ],
       "anchoredPos": [
        0,
        -370
       ]
      }
     }
    ],
    "children": [
     {
      "name": "fbLoginButton",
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
          360,
          88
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
         "sprite": "Texture/UI/button_blue",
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
            320,
            70
           ],
           "anchoredPos": [
            0,
            5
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
