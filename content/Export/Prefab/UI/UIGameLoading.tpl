{
  "name": "UIGameLoading",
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
        "type": "UIGameLoading",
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
            "name": "ProgressSlot",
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
                    40
                  ],
                  "anchoredPos": [
                    0,
                    -400
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "color": [
                    0.1,
                    0.1,
                    0.1,
                    1
                  ],
                  "hitTarget": false
                }
              }
            ],
            "children": [
              {
                "name": "Progress",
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
                        0.3,
                        0.8,
                        0.3,
                        1
                      ],
                      "hitTarget": false,
                      "fill": 1,
                      "fillAmount": 0.5
                    }
                  }
                ],
                "children": []
              }
            ]
          },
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
                    200,
                    50
                  ],
                  "anchoredPos": [
                    0,
                    -350
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 30,
                  "alignment": 4
                }
              }
            ],
            "children": []
          }
        ]
      }
    ]
  }
}
