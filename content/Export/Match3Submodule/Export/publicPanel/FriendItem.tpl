{
  "name": "FriendItem",
  "root": {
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
            60
          ],
          "anchoredPos": [
            0,
            0
          ]
        }
      },
      {
        "type": "FriendItem"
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
                0,
                0
              ]
            }
          },
          {
            "type": "Image",
            "fields": {
              "hitTarget": false,
              "sprite": "Texture/UI/friend_row"
            }
          }
        ],
        "children": [
          {
            "name": "selfImage",
            "active": false,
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
                  "hitTarget": false,
                  "sprite": "Texture/UI/friend_self"
                }
              }
            ]
          },
          {
            "name": "rank",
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
                    50
                  ],
                  "anchoredPos": [
                    -258,
                    0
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
                  ]
                }
              }
            ]
          },
          {
            "name": "head",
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
                    48,
                    48
                  ],
                  "anchoredPos": [
                    -200,
                    0
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "hitTarget": false,
                  "sprite": "Texture/UI/friend_head"
                }
              }
            ]
          },
          {
            "name": "name",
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
                    50
                  ],
                  "anchoredPos": [
                    -20,
                    0
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 30,
                  "alignment": 3,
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
            "name": "score",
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
                    50
                  ],
                  "anchoredPos": [
                    205,
                    0
                  ]
                }
              },
              {
                "type": "Label",
                "fields": {
                  "text": "",
                  "fontSize": 30,
                  "alignment": 5,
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
}
