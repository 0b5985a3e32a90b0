// Year 3
questionsY3Progress1.push({ "question" : "What is 45 + 38?", "answer" : "83", "type": "NP", "units" : "", "marks" : 1})
questionsY3Progress2.push({ "question" : "Which is the \"odd one out\"?", "answer" : "15|12|18|24", "type": "MC", "units" : "", "marks" : 1})
// Year 4
questionsY4Progress3.push({ "question" : "How long is the ribbon?", "answer" : "120", "type": "NP", "units" : "cm", "marks" : 1})
