{
 "name": "UIWheelCell8",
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
    "type": "UIWheelCell8",
    "fields": {
     "HasBgMask": false,
     "TurnRect": "root/BG/TurnRect",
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
      "name": "Dim",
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
         "sprite": "Texture/UI/dimmer",
         "hitTarget": true,
         "color": [
          0,
          0,
          0,
          0.7
         ]
        }
       }
      ]
     },
     {
      "name": "BG",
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
          900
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
         "sprite": "Texture/UI/panel_tall",
         "hitTarget": false
        }
       }
      ],
      "children": [
       {
        "name": "titleText",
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
            80
           ],
           "anchoredPos": [
            0,
            395
           ]
          }
         },
         {
          "type": "Label",
          "fields": {
           "text": "Eight Cell Wheel",
           "fontSize": 46,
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
        "name": "TurnRect",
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
            500
           ],
           "anchoredPos": [
            0,
            50
           ]
          }
         }
        ],
        "children": [
         {
          "name": "disc",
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
             "sprite": "Texture/UI/wheel_disc",
             "hitTarget": false
            }
           }
          ],
          "rotation": [
           0,
           0,
           -22.5
          ]
         },
         {
          "name": "cell0",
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
              130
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
            "name": "icon",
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
                76,
                76
               ],
               "anchoredPos": [
                0,
                14
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Match3Submodule/Export/Texture/public/goods_coin",
               "hitTarget": false
              }
             }
            ]
           },
           {
            "name": "count",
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
                40
               ],
               "anchoredPos": [
                0,
                -40
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "x50",
               "fontSize": 28,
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
          "name": "cell1",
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
              130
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
            "name": "icon",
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
                76,
                76
               ],
               "anchoredPos": [
                0,
                14
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Match3Submodule/Export/Texture/public/goods_hammer",
               "hitTarget": false
              }
             }
            ]
           },
           {
            "name": "count",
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
                40
               ],
               "anchoredPos": [
                0,
                -40
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "x1",
               "fontSize": 28,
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
          "name": "cell2",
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
              130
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
            "name": "icon",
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
                76,
                76
               ],
               "anchoredPos": [
                0,
                14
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
           },
           {
            "name": "count",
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
                40
               ],
               "anchoredPos": [
                0,
                -40
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "x1",
               "fontSize": 28,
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
          "name": "cell3",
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
              130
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
            "name": "icon",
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
                76,
                76
               ],
               "anchoredPos": [
                0,
                14
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Match3Submodule/Export/Texture/public/goods_coin",
               "hitTarget": false
              }
             }
            ]
           },
           {
            "name": "count",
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
                40
               ],
               "anchoredPos": [
                0,
                -40
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "x100",
               "fontSize": 28,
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
          "name": "cell4",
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
              130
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
            "name": "icon",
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
                76,
                76
               ],
               "anchoredPos": [
                0,
                14
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Match3Submodule/Export/Texture/public/goods_bomb",
               "hitTarget": false
              }
             }
            ]
           },
           {
            "name": "count",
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
                40
               ],
               "anchoredPos": [
                0,
                -40
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "x1",
               "fontSize": 28,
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
          "name": "cell5",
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
              130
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
            "name": "icon",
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
                76,
                76
               ],
               "anchoredPos": [
                0,
                14
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Match3Submodule/Export/Texture/public/goods_life",
               "hitTarget": false
              }
             }
            ]
           },
           {
            "name": "count",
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
                40
               ],
               "anchoredPos": [
                0,
                -40
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "x2",
               "fontSize": 28,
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
          "name": "cell6",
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
              130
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
            "name": "icon",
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
                76,
                76
               ],
               "anchoredPos": [
                0,
                14
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Match3Submodule/Export/Texture/public/goods_rainbow",
               "hitTarget": false
              }
             }
            ]
           },
           {
            "name": "count",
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
                40
               ],
               "anchoredPos": [
                0,
                -40
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "x1",
               "fontSize": 28,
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
          "name": "cell7",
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
              130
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
            "name": "icon",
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
                76,
                76
               ],
               "anchoredPos": [
                0,
                14
               ]
              }
             },
             {
              "type": "Image",
              "fields": {
               "sprite": "Match3Submodule/Export/Texture/public/goods_coin",
               "hitTarget": false
              }
             }
            ]
           },
           {
            "name": "count",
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
                40
               ],
               "anchoredPos": [
                0,
                -40
               ]
              }
             },
             {
              "type": "Label",
              "fields": {
               "text": "x200",
               "fontSize": 28,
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
        "name": "Pointer",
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
            90
           ],
           "anchoredPos": [
            0,
            300
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/wheel_pointer",
           "hitTarget": false
          }
         }
        ]
       },
       {
        "name": "SpinBtn",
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
            110
           ],
           "anchoredPos": [
            0,
            -310
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/wheel_spin",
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
              0,
              0
             ]
            }
           },
           {
            "type": "Label",
            "fields": {
             "text": "Spin",
             "fontSize": 42,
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
        "name": "CloseBtn",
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
            285,
            415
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
   }
  ]
 }
}