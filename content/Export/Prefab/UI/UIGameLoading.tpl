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
                  "hitTarget": false,
                  "sprite": "Texture/UI/bar_slot"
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
                      "hitTarget": false,
                      "fill": 1,
                      "fillAmount": 0.5,
                      "sprite": "Texture/UI/bar_fill"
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
