{
  "name": "GameTargetPanel",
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
        "type": "GameTargetPanel"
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
                0.5,
                0.5
              ],
              "maxAnchor": [
                0.5,
                0.5
              ],
              "sizeDelta": [
                640,
                340
              ],
              "anchoredPos": [
                0,
                80
              ]
            }
          }
        ],
        "children": [
          {
            "name": "TargetBg",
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
                  "hitTarget": true,
                  "sprite": "Texture/UI/target_frame"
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
                        560,
                        80
                      ],
                      "anchoredPos": [
                        0,
                        125
                      ]
                    }
                  },
                  {
                    "type": "Label",
                    "fields": {
                      "text": "",
                      "fontSize": 50,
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
                      "langKey": "goal"
                    }
                  }
                ]
              },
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
                        600,
                        180
                      ],
                      "anchoredPos": [
                        0,
                        -40
                      ]
                    }
                  },
                  {
                    "type": "HorizontalLayout",
                    "fields": {
                      "childAlignment": 4,
                      "spacing": 16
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
