{
 "name": "GamePurchaseRewardPanel",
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
    "type": "GamePurchaseRewardPanel"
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
      "name": "ImageBG",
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
          800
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
         "sprite": "Texture/UI/panel_tall",
         "hitTarget": true
        }
       }
      ],
      "children": [
       {
        "name": "bannerBG",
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
            160
           ],
           "anchoredPos": [
            0,
            330
           ]
          }
         },
         {
          "type": "Image",
          "fields": {
           "sprite": "Texture/UI/banner",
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
              0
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
            262,
            372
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
        "name": "ContentContainer",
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
          "name": "PackProduct",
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
              60
             ]
            }
           },
           {
            "type": "Image",
            "fields": {
             "sprite": "Texture/UI/shop_pack",
             "hitTarget": false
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
                  0,
                  0
                 ]
                }
               }
              ],
              "children": [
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
                    -170,
                    30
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
                    300,
                    174
                   ],
                   "anchoredPos": [
                    95,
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
                   "columns": 3,
                   "childAlignment": 4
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
          "name": "tips",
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
              110
             ],
             "anchoredPos": [
              0,
              -175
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
              0.93,
              0.6,
              1
             ],
             "hitTarget": false,
             "wrap": true
            }
           }
          ]
         }
        ]
       },
       {
        "name": "PurchaseButton",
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
            -310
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
                7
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
